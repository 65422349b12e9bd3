select c.company_name, o.order_id, sum(i.quantity * i.unit_price) as total
from customers c inner join orders o on o.customer_id = c.customer_id
  left join order_items i on i.order_id = o.order_id
where o.order_date >= {d '2024-01-01'} and c.country in ('Germany', 'France')
group by c.company_name, o.order_id
having sum(i.quantity * i.unit_price) > 1000
order by total desc
